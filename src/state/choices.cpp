/*
 * Keeps the log of choices made and checks it against a kept list while a game is replayed. The
 * length of Made is also the position in Replay: NextReplayed looks there without moving, and
 * NoteChoices moves on by appending. Once the lengths meet, choices are live.
 */
#include "state/choices.h"

#include "state/game.h"

namespace pegwarren {

bool Replaying(const ChoiceLog& log) {
  return log.Made.size() < log.Replay.size();
}

const Choice& NextReplayed(const ChoiceLog& log, std::size_t ahead, Choice::Kind kind) {
  const std::size_t at = log.Made.size() + ahead;
  if (at >= log.Replay.size() || log.Replay[at].By != kPerson)
    throw ReplayDoesNotFit("the person's choice " + std::to_string(at + 1) + " is not kept");
  const Choice& choice = log.Replay[at];
  // A lay and a go answer the same question.
  const bool answersPlay = choice.Act == Choice::Kind::kLay || choice.Act == Choice::Kind::kGo;
  const bool fits =
      kind == Choice::Kind::kLay || kind == Choice::Kind::kGo ? answersPlay : choice.Act == kind;
  if (!fits) throw ReplayDoesNotFit("choice " + std::to_string(at + 1) + " is of another kind");
  return choice;
}

void ReachedLiveChoice(Game& g) {
  if (!Replaying(g.Choices)) g.Io.SetQuiet(false);
}

void NoteChoices(Game& g, std::initializer_list<Choice> choices) {
  ChoiceLog& log = g.Choices;
  if (Replaying(log)) {
    for (const Choice& choice : choices) {
      // Checked again for each choice, as a pair may start on the last kept one; the second then
      // throws instead of reading past the end.
      if (!Replaying(log) || !(log.Replay[log.Made.size()] == choice))
        throw ReplayDoesNotFit("choice " + std::to_string(log.Made.size() + 1) +
                               " is not the one kept");
      log.Made.push_back(choice);
    }
    return;
  }
  log.Made.insert(log.Made.end(), choices.begin(), choices.end());
  // Called once after the whole batch, so a pair is never seen half noted, and not at all during
  // replay.
  if (log.OnMade) log.OnMade();
}

void NoteChoice(Game& g, const Choice& choice) {
  NoteChoices(g, {choice});
}

bool PersonChoseInDeal(const std::vector<Choice>& made) {
  for (auto it = made.rbegin(); it != made.rend(); ++it) {
    if (it->By == kPerson) return true;
    if (it->Act == Choice::Kind::kAway) return false;  // the computer's, at the deal's start
  }
  return false;
}

std::vector<Choice> WithoutPersonsLastChoice(const std::vector<Choice>& made,
                                             bool goesSaidForThePerson) {
  if (!PersonChoseInDeal(made)) return made;
  const auto taken = [goesSaidForThePerson](const Choice& choice) {
    // With goes said for the person, a log ending in their lay, the computer's lay and their go is
    // cut back to before their lay; otherwise only the go is dropped.
    return choice.By == kPerson && !(goesSaidForThePerson && choice.Act == Choice::Kind::kGo);
  };
  std::size_t end = made.size();
  while (!taken(made[end - 1])) --end;  // the deal's discard comes first
  --end;
  if (made[end].Act == Choice::Kind::kAway) {
    // The discard's first card goes with its second.
    while (end > 0 && made[end - 1].By == kPerson && made[end - 1].Act == Choice::Kind::kAway)
      --end;
  }
  return {made.begin(), made.begin() + static_cast<std::ptrdiff_t>(end)};
}

}  // namespace pegwarren
