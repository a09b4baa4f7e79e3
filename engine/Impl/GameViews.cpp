/*
 * Translates between the engine's packed cells and letters and the characters of the public
 * interface, and prints them as text. Look-ups go through the charset and give an empty optional
 * for an empty cell or slot. PlaceLetters goes the other way, from characters to letters, and
 * works on a copy of the board, so a preview leaves the game unchanged.
 */
#include "engine/Impl/GameViews.h"

#include "engine/Impl/Board/BoardHelper.h"
#include "platform/core/Format.h"

namespace Pelko::Impl::Engine {
namespace {

class BoardHolderImpl final : public Api::IBoardHolder {
public:
    BoardHolderImpl(const Engine::Board& board, const Charset& charset) : cells_(board), board_(cells_, charset) {}
    // board_ refers to the cells_ of this very object, so a copy would show the cells of the
    // first.
    BoardHolderImpl(const BoardHolderImpl&) = delete;
    BoardHolderImpl& operator=(const BoardHolderImpl&) = delete;

    const Api::IBoard& Board() const override { return board_; }

private:
    Engine::Board cells_;
    BoardImpl board_;
};

Position CheckedPosition(int x, int y)
{
    if (!Position::IsOnBoard(x, y))
        throw std::out_of_range("The cell is off the board.");
    return Position::At(x, y);
}

std::string SlotText(std::optional<char16_t> slot)
{
    return Api::ToUtf8(slot.value_or(u'_'));
}

std::string CellText(std::optional<Api::Cell> cell)
{
    // Each cell is three characters wide, so that the columns line up: (A) for player One, [A] for
    // player Two.
    if (!cell)
        return " . ";
    return Platform::Format(cell->Owner == PlayerIndex::One ? "({0})" : "[{0}]", Api::ToUtf8(cell->Letter));
}

} // namespace

Api::Score ScoreOf(Scores scores, PlayerIndex player)
{
    // Checked first, since the value is used as an index just below.
    if (player > PlayerIndex::Two)
        throw Platform::ArgumentOutOfRangeException("player");
    return {scores[player].Points, scores[player].Bonus};
}

std::optional<Api::Cell> BoardImpl::At(int x, int y) const
{
    const Cell cell = board_[CheckedPosition(x, y)];
    if (cell.Owner() == CellOwner::None)
        return std::nullopt;
    return Api::Cell{cell.Owner() == CellOwner::PlayerOne ? PlayerIndex::One : PlayerIndex::Two,
                     charset_.ToChar(cell.Letter())};
}

std::unique_ptr<Api::IBoardHolder>
BoardImpl::PlaceLetters(PlayerIndex player, std::span<const PendingRackLetter> letters, const Api::IRack& rack) const
{
    // A letter whose rack slot is empty is left out of the preview without an error, and its
    // position is not checked.
    PendingLetterList laid;
    for (const PendingRackLetter pending : letters)
        if (const auto character = rack[pending.RackIndex()])
            laid.Add({CheckedPosition(pending.X(), pending.Y()), charset_.ToLetter(*character)});

    Board preview = board_;
    // The returned value is ignored: the preview needs the changed board alone.
    BoardHelper::AddLettersAndGetStolenLetters(preview, laid, OwnerFor(player));
    return std::make_unique<BoardHolderImpl>(preview, charset_);
}

std::string BoardImpl::ToString() const
{
    std::string text = "Cells: ";
    for (int y = 0; y < BoardSize; ++y) {
        text += '\n';
        for (int x = 0; x < BoardSize; ++x)
            text += CellText(At(x, y));
    }
    return text;
}

Api::IRack::Slots RackImpl::Letters() const
{
    // Slots that hold no letter keep their empty optional.
    Slots slots;
    for (int slot = 0; slot < RackSize; ++slot)
        if (rack_[slot] != RichLetter::Null)
            slots[slot] = charset_.ToChar(rack_[slot].Letter());
    return slots;
}

std::string RackImpl::ToString() const
{
    std::string text = "Letters: ";
    for (const auto slot : Letters())
        text += SlotText(slot);
    return text;
}

std::vector<Api::ILetterBag::Entry> LetterBagImpl::Letters() const
{
    std::vector<Entry> entries;
    // Starts past the null letter and the separator. Letters that have run out are listed with a
    // count of 0.
    for (unsigned index = Letter::FirstIndex; index < charset_.Length(); ++index) {
        const Letter letter(index);
        entries.push_back(
            {charset_.ToChar(letter), static_cast<int>(std::ranges::count(bag_, letter, &RichLetter::Letter))});
    }
    return entries;
}

std::string LetterBagImpl::ToString() const
{
    std::string tiles;
    for (const RichLetter tile : bag_)
        tiles += Api::ToUtf8(charset_.ToChar(tile.Letter()));
    return Platform::Format("Count: {0}, Letters: {1}", bag_.Count(), tiles);
}

std::string PlayedLettersImpl::ToString() const
{
    if (Count() == 0)
        return {};

    // The first and last letter tell the direction. A single letter counts as a column, which
    // makes no difference, as it spans one cell.
    const bool isRow = letters_[0].X() != letters_[Count() - 1].X();
    const auto along = [isRow](PendingRackLetter letter) { return isRow ? letter.X() : letter.Y(); };
    const auto [first, last] = std::ranges::minmax(letters_, {}, along);
    std::string line;
    // Walks the span cell by cell, so a cell in between that the move did not fill shows as a dot:
    // A, B and C laid at x 2, 3 and 5 give AB.C.
    for (int cell = along(first); cell <= along(last); ++cell) {
        const auto* letter = std::ranges::find(letters_, cell, along);
        line += letter == letters_.end() ? "." : SlotText(rack_[letter->RackIndex()]);
    }
    return Platform::Format("Count: {0}, Letters: {1}", Count(), line);
}

std::string PlayedMoveImpl::ToString() const
{
    return Platform::Format("PlayerIndex: {0}, Rack: {1}, PlayedLetters: {2}", player_, rack_, letters_);
}

} // namespace Pelko::Impl::Engine
