#pragma once

// The submitted updates of the case area: the grid of cards with its toolbar, and one state chosen.
namespace ReviewListShots {
void shootAll();
}
