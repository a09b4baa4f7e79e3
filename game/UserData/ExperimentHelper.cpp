/*
 * Keeps the experiment and its group as two integers in the preferences. Entering an experiment
 * draws and stores a group, then the experiment; the questions about groups compare both stored
 * values. Only KFactor counts as being in an experiment.
 */
#include "game/UserData/ExperimentHelper.h"

#include "game/UserData/StoredKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"

namespace Game::ExperimentHelper {
namespace {

using namespace Platform;

constexpr std::string_view ExperimentKey = StoredKeys::Experiment;
constexpr std::string_view GroupKey = StoredKeys::ExperimentGroup;

} // namespace

bool IsInExperiment()
{
    return GetExperiment() == Experiments::KFactor;
}

Experiments GetExperiment()
{
    return static_cast<Experiments>(Prefs().GetInt(ExperimentKey));
}

void SetExperiment(Experiments experiment)
{
    // Refused before anything is drawn, so a failed call leaves the stored experiment and group as
    // they were.
    if (experiment == Experiments::None)
        throw ArgumentOutOfRangeException("experiment");
    if (experiment == Experiments::KFactor)
        DrawABCGroup();
    else
        DrawGroup();
    Prefs().SetInt(ExperimentKey, static_cast<int>(experiment));
}

void ClearExperiment()
{
    Prefs().DeleteKey(ExperimentKey);
    Prefs().DeleteKey(GroupKey);
}

ExperimentGroup GetGroup()
{
    return static_cast<ExperimentGroup>(Prefs().GetInt(GroupKey));
}

void SetGroup(ExperimentGroup group)
{
    Prefs().SetInt(GroupKey, static_cast<int>(group));
}

void DrawABCGroup()
{
    using enum ExperimentGroup;
    const double draw = SharedRandom().NextDouble();
    // A draw of 0.2 gives Control, 0.5 gives Test and 0.66 already gives Test2.
    SetGroup(draw < 0.33 ? Control : draw < 0.66 ? Test : Test2);
}

void DrawGroup()
{
    SetGroup(SharedRandom().NextDouble() < 0.5 ? ExperimentGroup::Control : ExperimentGroup::Test);
}

bool IsTestingB(Experiments experiment)
{
    return GetExperiment() == experiment && GetGroup() == ExperimentGroup::Test;
}

bool IsTestingC(Experiments experiment)
{
    return GetExperiment() == experiment && GetGroup() == ExperimentGroup::Test2;
}

void DrawInstallExperiment()
{
    // Drawing again could move the player to another group, so a stored KFactor is left alone.
    if (IsInExperiment())
        Log::Error("Cannot draw install experiment, already in experiment");
    else
        SetExperiment(Experiments::KFactor);
}

void DrawExperiment()
{
    // The group is deleted with the experiment, so no old group outlives it.
    if (!IsInExperiment())
        ClearExperiment();
}

int GetExperimentValue(Experiments experiment)
{
    if (experiment != Experiments::KFactor)
        throw ArgumentOutOfRangeException("No value for this experiment");
    // Control gives 0, and so does a player outside the experiment; GetExperimentName therefore
    // asks IsInExperiment first.
    return IsTestingB(experiment) ? 1 : IsTestingC(experiment) ? 2 : 0;
}

std::string GetExperimentName()
{
    return IsInExperiment() ? Format("KFactor:{0}", GetExperimentValue(Experiments::KFactor)) : std::string();
}

} // namespace Game::ExperimentHelper
