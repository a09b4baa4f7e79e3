/*
 * Puts the rules and the move search of one language behind one set of calls on plain states. A
 * call that takes a state first checks its language, then hands over to rules_ or solutionService_
 * and returns a new result, leaving the given state as it was.
 */
#include "engine/Impl/GameService.h"

#include "platform/core/Format.h"

namespace Pelko::Impl::Engine {

// Members are initialised in the order of their declaration: the data is moved first, so the rules
// and the solution service must take data_ and not the parameter, and the service needs the
// finished rules.
GameService::GameService(Language language, LetterSet letterSet, LexiconData data,
                         const Pelko::Engine::RackConfigurationSO& rack, const AiConfigurationSO& ai,
                         Pelko::Engine::EloConfiguration elo)
    : language_(language),
      data_(std::move(data)),
      rules_(language, std::move(letterSet), data_.Lexicon, rack),
      solutionService_(data_, rules_, ai),
      eloHelper_{elo.KFactor, elo.Deviation}
{}

GameState GameService::StartNewGame(PlayerIndex startingPlayer, Platform::Random& random) const
{
    return rules_.StartNewGame(startingPlayer, random);
}

PendingLettersValidation::Result GameService::Validate(const GameState& state,
                                                       std::span<const PendingRackLetter> letters) const
{
    CheckLanguage(state);
    return rules_.Validate(state, letters);
}

std::pair<PendingLettersValidation::Result, std::uint8_t>
GameService::ValidateWithQuintile(const GameState& state, std::span<const PendingRackLetter> letters,
                                  const ScoresDistribution& distribution) const
{
    const auto result = Validate(state, letters);
    if (result.Status != PendingLettersValidation::Status::Ok)
        return {result, 0};

    // The status was Ok, so the letters are taken to pass ValidatePending again, and the optional
    // is read without a test.
    const double rating =
        solutionService_.ComputeScore(*PendingLettersValidation::ValidatePending(state.Rack, letters), state);
    const std::array cuts{distribution.Quintile1, distribution.Quintile2, distribution.Quintile3,
                          distribution.Quintile4};
    // Finds the first cut above the rating, which takes the cuts to be in rising order. With cuts
    // 10, 20, 30 and 40, a rating of 20 stops at 30, index 2, and gives band 3; 45 passes them all
    // and gives 5.
    const auto above = std::ranges::find_if(cuts, [rating](double cut) { return rating < cut; });
    return {result, 1 + (above - cuts.begin())};
}

GameRules::PlayResult GameService::PlaySync(const GameState& state, std::span<const PendingRackLetter> letters,
                                            Platform::Random& random) const
{
    CheckLanguage(state);
    return rules_.Play(state, letters, random);
}

GameState GameService::PlaySync(const GameState& state, AiLevel level, Platform::Random& random) const
{
    CheckLanguage(state);
    const auto solution = solutionService_.SelectSolution(state, level, random);
    if (!solution)
        return rules_.Pass(state, random);
    const auto letters = Ai::SolutionHelper::GetPendingRackLetters(*solution, state.Board, state.Rack);
    // This overload returns no status, so value() throws if the rules give no state for the chosen
    // move.
    return rules_.Play(state, letters, random).State.value();
}

GameState GameService::PassSync(const GameState& state, Platform::Random& random) const
{
    CheckLanguage(state);
    return rules_.Pass(state, random);
}

PendingRackLetters GameService::SuggestSync(const GameState& state, Platform::Random& random) const
{
    CheckLanguage(state);
    const auto solution = solutionService_.SuggestSolution(state, random);
    return solution ? Ai::SolutionHelper::GetPendingRackLetters(*solution, state.Board, state.Rack)
                    : PendingRackLetters();
}

ScoresDistribution GameService::ComputeScoresDistributionSync(const GameState& state, Platform::Random& random) const
{
    CheckLanguage(state);
    return solutionService_.ComputeScoresDistribution(state, random);
}

void GameService::CheckLanguage(const GameState& state) const
{
    // Letters are stored as indexes, so a state of another language would be misread: index 11 is
    // J in English but L in Italian.
    if (state.GameConfig.Language != language_)
        throw Platform::InvalidOperationException(
            Platform::Format("Language mismatch, service language: {0}, game state language: {1}", language_,
                             state.GameConfig.Language));
}

} // namespace Pelko::Impl::Engine
