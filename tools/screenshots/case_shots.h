#pragma once

// The case area against the devserver's seeded cases: each group, and the floating bar.
namespace CaseShots {
void shootAll();
}
