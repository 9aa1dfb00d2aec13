// What the person chose to play with: the opponent, the pace, the display,
// the sound and who counts the person's own hand and crib. Each comes from the settings file, the
// command line or (the display) the environment; a setting left unset keeps the game's own default,
// so without any the game is the classic one.
//
// Every setting has one name, used alike in the settings file
// ("name = value") and on the command line ("--name value", or "--name" and
// "--no-name" for one that is on or off). A new setting is a member here,
// one row of the table in settings.cpp and its place in GameOptionsFrom.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "state/game.h"

namespace pegwarren {

// Who counts the person's hand and crib: the computer, the person, or the
// person with muggins (the computer takes what a low claim missed).
enum class CountingKind { kComputer, kYourself, kMuggins };

struct Settings {
  // Each starts unset (the initialisers let a table of cases name only
  // the settings it sets).
  std::optional<OpponentKind> Opponent = std::nullopt;
  std::optional<bool> Brisk = std::nullopt;
  std::optional<bool> Colour = std::nullopt;  // the display: colour, or black and white
  std::optional<bool> Sound = std::nullopt;
  std::optional<CountingKind> Counting = std::nullopt;
  std::optional<bool> Plain = std::nullopt;  // plain lines for a screen reader
  // The terminal's cursor shown at the prompt on the full screen.
  std::optional<bool> CursorAtPrompt = std::nullopt;

  bool operator==(const Settings&) const = default;
};

// One setting's name and how its values are read and written.
struct SettingKind {
  std::string_view Name;
  std::string_view Values;  // what it takes, for messages: "classic or expert"
  bool OnOrOff;             // "--name" and "--no-name" on the command line
  // Sets it from a value as written in the file; false when the value is
  // none of its values.
  bool (*Read)(std::string_view value, Settings& into);
  // Its value as the file writes it; empty when it is unset.
  std::string (*Written)(const Settings& from);
  // Copies it into `into` when `from` has it set.
  void (*Copy)(const Settings& from, Settings& into);
};

// Every setting, in the order the file writes them.
std::span<const SettingKind> SettingKinds();
// The setting of that name, or null.
const SettingKind* FindSetting(std::string_view name);
// "opponent, brisk, display, sound, counting, plain and cursor", for messages.
std::string SettingNamesText();

// `top` over `under`: each setting from `top` where it has one.
Settings SettingsOver(const Settings& top, const Settings& under);

// The settings of one run: the command line over the file; under both, a
// NO_COLOR that is set and not empty (the environment's value, null when
// unset) asks for black and white.
Settings SettingsForRun(const Settings& commandLine, const Settings& file, const char* noColor);

// NO_COLOR set and not empty asks for no colour at all: the screen is then
// drawn as on a terminal without colour, unless the file or the command
// line chose the colour display.
bool DrawnWithoutColour(const Settings& commandLine, const Settings& file, const char* noColor);

// The game's options from the settings; unset ones keep the defaults.
GameOptions GameOptionsFrom(const Settings& settings);

}  // namespace pegwarren
