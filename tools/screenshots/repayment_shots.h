#pragma once

// The repayment list with its filter and cards, and the bill of a repayment in its side window,
// against the devserver's demo data.
class RepaymentShots {
public:
    static void shootAll();
};
