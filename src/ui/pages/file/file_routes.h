#pragma once

// The file area's routes ("bigImagePreview").
class FileRoutes {
public:
    static void registerRoutes();
};
