#pragma once

// The review detail in each of its states against the devserver's demo data, and the review badge
// and instalment schedule on their own.
class ReviewShots {
public:
    static void shootAll();
};
