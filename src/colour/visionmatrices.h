#pragma once
// The published simulation matrices of Machado, Oliveira and Fernandes (2009), "A
// Physiologically-based Model for Simulation of Color Vision Deficiency": one matrix per
// severity from 0.0 (normal) to 1.0 (dichromacy) in steps of 0.1, each applied to linear RGB.
// visionmatrices.cpp is written by tools/machado2009.py, which names the source and checks the
// transcription.
#include <array>

namespace chromwick {

using VisionMatrix = std::array<std::array<double, 3>, 3>; // rows red, green, blue out

inline constexpr int kSeveritySteps = 10; // rows 0.0, 0.1, ... 1.0

extern const std::array<VisionMatrix, kSeveritySteps + 1> kProtanMatrices;
extern const std::array<VisionMatrix, kSeveritySteps + 1> kDeutanMatrices;
extern const std::array<VisionMatrix, kSeveritySteps + 1> kTritanMatrices;

} // namespace chromwick
