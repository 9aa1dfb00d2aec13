#include "screen/recolour.h"

#include <functional>
#include <optional>

#include "console/layout.h"
#include "screen/card_table.h"
#include "screen/peg_board.h"

namespace pegwarren {

namespace {

constexpr int kBlack = 0;

// The colour a cell takes, from its screen position.
using Ink = std::function<int(int x, int y)>;

void RecolourRegion(Game& g, const Region& r, int back, const Ink& ink) {
  Console& c = g.Io;
  for (int y = r.Y1; y <= r.Y2; ++y) {
    for (int x = r.X1; x <= r.X2; ++x) {
      const Cell& cell = c.Screen().At(x, y);
      if (cell.Background() == kBlack) continue;  // never drawn by the region
      c.Recolour(x, y, AttributeOf(ink(x, y) + (cell.Blinks() ? kBlink : 0), back));
    }
  }
}

// Whether the code is a suit's sign, and of a red suit.
std::optional<bool> SuitSignIsRed(std::uint8_t code) {
  for (const char suit : {'H', 'D', 'C', 'S'})
    if (code == SuitSymbol(suit)) return IsRedSuit(suit);
  return std::nullopt;
}

// A card takes three cells: rank, suit sign, blank; all three in the suit's
// colour, as DrawCard writes them.
std::optional<int> CardInk(const Game& g, const Region& r, int x, int y) {
  const TextScreen& s = g.Io.Screen();
  for (const int at : {x, x + 1, x - 1}) {
    if (at < r.X1 || at > r.X2) continue;
    if (const auto red = SuitSignIsRed(s.At(at, y).Code))
      return *red ? g.Colours.RedSuitFore : g.Colours.BlackSuitFore;
  }
  return std::nullopt;
}

}  // namespace

void RecolourScreen(Game& g) {
  const ColourScheme& k = g.Colours;
  const auto plain = [](int fore) { return [fore](int, int) { return fore; }; };
  RecolourPegBoard(g);
  RecolourRegion(g, StatusLine, k.StatusBack, plain(k.StatusFore));
  RecolourRegion(g, FunctionKeyLine, k.StatusBack, plain(k.StatusFore));
  RecolourRegion(g, MessageArea, k.MessageBack, plain(k.MessageFore));
  RecolourRegion(g, ScoreTable, k.ScoreBack, plain(k.ScoreFore));
  RecolourRegion(g, CardTableWithLabels, k.TableBack, [&g](int x, int y) {
    if (g.Io.Screen().At(x, y).Code == '*') return g.Colours.CardBackFore;
    return CardInk(g, CardTableWithLabels, x, y).value_or(g.Colours.TableFore);
  });
  // The discard advice names its two cards in their colours.
  RecolourRegion(g, HelpArea, k.HelpBack, [&g](int x, int y) {
    return CardInk(g, HelpArea, x, y).value_or(g.Colours.HelpFore);
  });
}

}  // namespace pegwarren
