#pragma once

// Registers the builders of every area's routes with the router. The application calls it once at
// start (and tests that navigate by name); an area that gains pages adds its own routes file here.
void registerPageRoutes();
