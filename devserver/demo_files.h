#pragma once

#include <QByteArray>

class QImage;

// The demo attachments the devserver starts with, drawn by us: pictures as PNG, documents as PDF.
// Needs a QGuiApplication (fonts and painting).
class DemoFiles {
public:
    // A bank transfer receipt for a repayment.
    static QByteArray repaymentReceiptPng();
    // A placeholder card in the layout of an identity card, portrait side.
    static QByteArray idCardFrontPng();
    // A one-page repayment agreement.
    static QByteArray repaymentAgreementPdf();
    // A short notice of the mediation result.
    static QByteArray mediationNoticePdf();

    // The picture as PNG bytes.
    static QByteArray pngOf(const QImage &image);
};
