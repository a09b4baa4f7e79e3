/*
 * Feeds arbitrary bytes to the save reader and demands that whatever it accepts behaves like a
 * game. Each input passes through Use in three forms: as the text itself, as the base64 of its
 * bytes, and as a mutation of one good save. The last two are well-formed base64, so they reach
 * the checks on the decoded fields.
 */
#include "FuzzMutation.h"
#include "engine/Impl/Game/SaveString.h"
#include "engine/Impl/GameImpl.h"
#include "platform/core/Encoding.h"

namespace {

using namespace Pelko::Impl::Engine;

/// A save with something in every field.
Platform::Bytes SoundSave()
{
    GameState state{.GameConfig = {{}, Pelko::Engine::Language::German}};
    const Charset& charset = Charsets::CharsetDE;
    for (const char16_t tile : std::u16string_view(u"ÄBCDEFÖÜ"))
        state.LetterBag.Add(charset.ToRichLetter(tile));
    state.Rack = {charset.ToRichLetter(u'A'), charset.ToRichLetter(u'Ü')};
    state.Board[Position::At(4, 4)] = Cell(CellOwner::PlayerTwo, charset.ToLetter(u'Z'));
    // The move uses slot 1, which holds the Ü, because the reader refuses a played letter whose
    // slot is empty.
    state.LastPlayedMove =
        PlayedMove{{}, state.Rack, Pelko::Engine::PendingLetters(std::vector<Pelko::Engine::PendingLetter>{{4, 4, 1}})};
    return Platform::FromBase64(GameStateWriter::WriteAsBase64(state));
}

/// A save that reads must be a game like any other: its views work, and it writes what it read.
void Use(std::string_view text)
{
    std::optional<GameState> state;
    try {
        // Only the two exceptions below count as a refusal; any other escapes and stops the
        // fuzzer.
        state = GameStateReader::ReadFromBase64(text);
    } catch (const Platform::FormatException&) {
        return;
    } catch (const Platform::ArgumentException&) {
        return;
    }
    const std::string written = GameStateWriter::WriteAsBase64(*state);
    // This read stands outside the try block, so refusing its own output is a failure too.
    if (GameStateWriter::WriteAsBase64(GameStateReader::ReadFromBase64(written)) != written)
        __builtin_trap();

    const GameImpl game(*state);
    (void)game.Board().ToString();
    (void)game.Rack().ToString();
    (void)game.LetterBag().ToString();
    if (const auto* move = game.LastPlayedMove())
        (void)(move->ToString() + move->Board().ToString());
    (void)game.Score(Pelko::Engine::PlayerIndex::Two);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and kept for later ones.
    static const Platform::Bytes sound = SoundSave();
    const Platform::ByteView input(data, size);
    Use(Platform::AsText(input));
    Use(Platform::ToBase64(input));
    Use(Platform::ToBase64(Testing::Mutate(sound, input)));
    return 0;
}
