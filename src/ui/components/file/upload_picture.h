#pragma once

#include <QString>

#include <optional>

// A picture chosen to be uploaded (an avatar, an identity card, a licence): it must decode as a
// picture, and it goes up the way it is meant to be seen. Only its base name reaches the server.
class UploadPicture {
public:
    // The file to upload: the chosen file itself, or, when its EXIF orientation turns it, an upright
    // copy under the same name in the application's cache folder. None when the file is no picture.
    static std::optional<QString> prepare(const QString &path);
};
