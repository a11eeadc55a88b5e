#pragma once

// The file components and pages against the devserver's stored demo files.
namespace FileShots {
void shootAll();
}
