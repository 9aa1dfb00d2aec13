/*
 * Ties each setting's name to the functions that read, write and copy it in one table, and builds
 * lookup, the names for messages and merging on that table. Text becomes a member through a row's
 * Read, SettingsOver decides which source wins, and GameOptionsFrom hands the result to the game.
 * Members stay optional until that last step, so an unset one can be told from a choice that
 * equals the default.
 */
#include "settings/settings.h"

#include <array>

namespace pegwarren {

namespace {

// Values of a setting that is on or off. "on" and "off" are written; "yes"
// and "no" are read too, as a person editing the file may well write them.
std::optional<bool> OnOrOff(std::string_view value) {
  if (value == "on" || value == "yes") return true;
  if (value == "off" || value == "no") return false;
  return std::nullopt;
}

std::string OnOrOffText(const std::optional<bool>& value) {
  if (!value) return "";
  return *value ? "on" : "off";
}

// Member is a pointer to a member of Settings, so one template serves every on/off row and its
// instances fit the table's plain function pointers. A value it does not know leaves `into` as it
// was.
template <auto Member>
bool ReadOnOrOff(std::string_view value, Settings& into) {
  const std::optional<bool> read = OnOrOff(value);
  if (!read) return false;
  into.*Member = *read;
  return true;
}

template <auto Member>
std::string WriteOnOrOff(const Settings& from) {
  return OnOrOffText(from.*Member);
}

// Tests whether the optional is set, not the bool inside it: a Brisk of false is copied and so
// overrides a true beneath it.
template <auto Member>
void Copy(const Settings& from, Settings& into) {
  if (from.*Member) into.*Member = from.*Member;
}

bool ReadOpponent(std::string_view value, Settings& into) {
  if (value == "classic") {
    into.Opponent = OpponentKind::kClassic;
  } else if (value == "expert") {
    into.Opponent = OpponentKind::kExpert;
  } else {
    return false;
  }
  return true;
}

std::string WriteOpponent(const Settings& from) {
  if (!from.Opponent) return "";
  return *from.Opponent == OpponentKind::kExpert ? "expert" : "classic";
}

bool ReadDisplay(std::string_view value, Settings& into) {
  if (value == "colour") {
    into.Colour = true;
  } else if (value == "black-and-white") {
    into.Colour = false;
  } else {
    return false;
  }
  return true;
}

std::string WriteDisplay(const Settings& from) {
  if (!from.Colour) return "";
  return *from.Colour ? "colour" : "black-and-white";
}

bool ReadCounting(std::string_view value, Settings& into) {
  if (value == "computer") {
    into.Counting = CountingKind::kComputer;
  } else if (value == "yourself") {
    into.Counting = CountingKind::kYourself;
  } else if (value == "muggins") {
    into.Counting = CountingKind::kMuggins;
  } else {
    return false;
  }
  return true;
}

bool ReadCursor(std::string_view value, Settings& into) {
  if (value == "prompt") {
    into.CursorAtPrompt = true;
  } else if (value == "hidden") {
    into.CursorAtPrompt = false;
  } else {
    return false;
  }
  return true;
}

std::string WriteCounting(const Settings& from) {
  if (!from.Counting) return "";
  switch (*from.Counting) {
    case CountingKind::kYourself:
      return "yourself";
    case CountingKind::kMuggins:
      return "muggins";
    case CountingKind::kComputer:
      break;
  }
  return "computer";
}

std::string WriteCursor(const Settings& from) {
  if (!from.CursorAtPrompt) return "";
  return *from.CursorAtPrompt ? "prompt" : "hidden";
}

// Row order is the order of SettingKinds() and of the names in messages. The third field may be
// true only where Read takes "on" and "off", because the command line passes those words without
// looking at the result.
constexpr std::array<SettingKind, 7> kSettings = {{
    {"opponent", "classic or expert", false, ReadOpponent, WriteOpponent,
     Copy<&Settings::Opponent>},
    {"brisk", "on or off", true, ReadOnOrOff<&Settings::Brisk>, WriteOnOrOff<&Settings::Brisk>,
     Copy<&Settings::Brisk>},
    {"display", "colour or black-and-white", false, ReadDisplay, WriteDisplay,
     Copy<&Settings::Colour>},
    {"sound", "on or off", true, ReadOnOrOff<&Settings::Sound>, WriteOnOrOff<&Settings::Sound>,
     Copy<&Settings::Sound>},
    {"counting", "computer, yourself or muggins", false, ReadCounting, WriteCounting,
     Copy<&Settings::Counting>},
    {"plain", "on or off", true, ReadOnOrOff<&Settings::Plain>, WriteOnOrOff<&Settings::Plain>,
     Copy<&Settings::Plain>},
    {"cursor", "prompt or hidden", false, ReadCursor, WriteCursor, Copy<&Settings::CursorAtPrompt>},
}};

}  // namespace

// The table is constant and lasts as long as the program, so this span and the pointers from
// FindSetting may be kept.
std::span<const SettingKind> SettingKinds() {
  return kSettings;
}

const SettingKind* FindSetting(std::string_view name) {
  for (const SettingKind& kind : kSettings) {
    if (kind.Name == name) return &kind;
  }
  return nullptr;
}

std::string SettingNamesText() {
  std::string text;
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    // No separator before the first name, " and " before the last: with 7 rows that is i = 6, and
    // the others get ", ".
    if (i > 0) text += i + 1 == kSettings.size() ? " and " : ", ";
    text += kSettings[i].Name;
  }
  return text;
}

Settings SettingsOver(const Settings& top, const Settings& under) {
  Settings merged = under;
  for (const SettingKind& kind : kSettings) kind.Copy(top, merged);
  return merged;
}

Settings SettingsForRun(const Settings& commandLine, const Settings& file, const char* noColor) {
  // The environment can set only the display, and lies lowest: with NO_COLOR=1 and "display =
  // colour" in the file, Colour ends true.
  Settings environment;
  if (noColor != nullptr && *noColor != '\0') environment.Colour = false;
  return SettingsOver(commandLine, SettingsOver(file, environment));
}

bool DrawnWithoutColour(const Settings& commandLine, const Settings& file, const char* noColor) {
  // NO_COLOR is left out of this merge, so Colour shows only what a person chose. Unset and false
  // both differ from a set true, so both mean no colour.
  return noColor != nullptr && *noColor != '\0' &&
         SettingsOver(commandLine, file).Colour != std::optional<bool>(true);
}

GameOptions GameOptionsFrom(const Settings& settings) {
  GameOptions options;
  if (settings.Opponent) options.Opponent = *settings.Opponent;
  if (settings.Brisk) options.Brisk = *settings.Brisk;
  options.Colour = settings.Colour;
  if (settings.Sound) options.Sound = *settings.Sound;
  if (settings.Counting) {
    // Muggins includes counting oneself: kMuggins sets both flags, kYourself only the first, and
    // kComputer clears both.
    options.CountYourself = *settings.Counting != CountingKind::kComputer;
    options.Muggins = *settings.Counting == CountingKind::kMuggins;
  }
  if (settings.Plain) options.Plain = *settings.Plain;
  return options;
}

}  // namespace pegwarren
