#pragma once

// The bank cards of the demo user: the list (numbers masked), a card's detail, the binding form with its
// bank chooser.
class BankCardShots {
public:
    static void shootAll();
};
