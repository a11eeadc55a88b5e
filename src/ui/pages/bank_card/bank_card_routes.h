#pragma once

// The bank card area's routes: "bankCardDetail" (a card) and "bankCardAddVerifyPhone" (a mobile number).
class BankCardRoutes {
public:
    static void registerRoutes();
};
