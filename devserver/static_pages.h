#pragma once

#include "dev_response.h"

#include <QString>

// The static pages outside "/api" that the client links to: our own short demo texts in place of
// the platform's user agreement and privacy policy.
namespace StaticPages {
// The page at this path (below the agreement root), or a 404 envelope.
DevResponse answer(const QString &path);
}  // namespace StaticPages
