#pragma once

#include <string>

/// The experiment that an installation is in, and its group. Both are drawn once, at the first launch.
namespace Game::ExperimentHelper {

// The values are stored.
enum class Experiments { None = 0, KFactor = 3 };
enum class ExperimentGroup { None = 0, Control = 1, Test = 2, Test2 = 3 };

bool IsInExperiment();
Experiments GetExperiment();

/// Draws the group and stores both. `None` is an `ArgumentOutOfRangeException`.
void SetExperiment(Experiments experiment);
void ClearExperiment();

ExperimentGroup GetGroup();
void SetGroup(ExperimentGroup group);

/// Draws and stores one of the three groups, or one of `Control` and `Test`.
void DrawABCGroup();
void DrawGroup();

/// Whether the player is in this experiment's group `Test` (B) or `Test2` (C).
bool IsTestingB(Experiments experiment);
bool IsTestingC(Experiments experiment);

/// For the first launch. It keeps an earlier draw, and logs an error.
void DrawInstallExperiment();

/// For later launches, which draw nothing: it forgets an experiment that has ended.
void DrawExperiment();

/// The group as analytics knows it. Throws for an experiment that has no values.
int GetExperimentValue(Experiments experiment);

/// As in "KFactor:1"; empty outside an experiment.
std::string GetExperimentName();

} // namespace Game::ExperimentHelper
