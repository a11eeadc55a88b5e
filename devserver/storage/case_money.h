#pragma once

#include <QtGlobal>

// Amounts travel as yuan with at most two decimals; sums and differences are taken in whole fen.
class CaseMoney {
public:
    static qint64 fen(double yuan) { return qRound64(yuan * 100.0); }
    static double yuan(qint64 fen) { return double(fen) / 100.0; }
};
