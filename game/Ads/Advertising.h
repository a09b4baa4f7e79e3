#pragma once

namespace Game {

/// Makes the `AdsManager` of this run, over the mediation service that the application was given, or the local
/// one. Settings give the ad units, keys and partner ids; an empty unit turns its format off.
void StartAdvertising();

} // namespace Game
