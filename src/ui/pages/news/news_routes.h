#pragma once

// The news page's route ("newsList").
class NewsRoutes {
public:
    static void registerRoutes();
};
