/*
 * Turns text into boards and racks, one position a line. ParsePositions cuts off a line at a time
 * and skips empty ones, while ParsePosition checks a line and fills the board and the rack. A bad
 * line comes back as nothing, which the caller turns into an exception with the line's number.
 */
#include "tools/bench/Positions.h"

#include "engine/Impl/Letters/Charset.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"

namespace Pelko::Tools::Bench {
namespace {

using namespace Impl::Engine;

std::optional<BenchPosition> ParsePosition(std::string_view line)
{
    const Charset& charset = Charsets::CharsetEN;
    const std::string_view cells = line.substr(0, line.find(' '));
    const std::string_view rack = line.substr(std::min(line.size(), cells.size() + 1));
    // The rack limit bounds the index that the second loop writes to; a shorter rack leaves the
    // other places as they were initialised.
    if (cells.size() != CellCount || rack.size() > RackSize)
        return std::nullopt;

    BenchPosition position;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Every letter on the board goes to PlayerOne, as the text does not say whose it is.
        if (charset.Contains(cells[i]))
            position.Board.Cells[i] = Cell(CellOwner::PlayerOne, charset.ToLetter(cells[i]));
        else if (cells[i] != '.')
            return std::nullopt;
    }
    for (std::size_t i = 0; i < rack.size(); ++i) {
        if (!charset.Contains(rack[i]))
            return std::nullopt;
        position.Rack[i] = charset.ToRichLetter(rack[i]);
    }
    return position;
}

} // namespace

std::vector<BenchPosition> ParsePositions(std::string_view text)
{
    std::vector<BenchPosition> positions;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The line break goes with the line; the min covers a last line that has none.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.empty())
            continue;
        const auto position = ParsePosition(line);
        if (!position)
            throw Platform::FormatException(Platform::Format("line {0} is not 81 cells, a blank and a rack", number));
        positions.push_back(*position);
    }
    return positions;
}

} // namespace Pelko::Tools::Bench
