#pragma once

// The news page against the devserver's demo data: the recommended list with its first article (with
// pictures), an article the demo user likes, and the notices.
class NewsShots {
public:
    static void shootAll();
};
