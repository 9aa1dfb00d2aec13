// Fuzz target: a line of the record of games, through the strict reader.
// An entry read writes a line that reads back as the same entry; the
// summary of it holds no control character but its line ends (a friend's
// name comes from the file); and any name made recordable is written and
// read back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/entry.h"
#include "record/person_opponent.h"
#include "record/summary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const pegwarren::ParsedLine parsed = pegwarren::ParseLine(line);
  if (parsed.Kind == pegwarren::LineKind::kEntry) {
    const pegwarren::ParsedLine again = pegwarren::ParseLine(pegwarren::FormatEntry(parsed.Entry));
    if (again.Kind != pegwarren::LineKind::kEntry || !(again.Entry == parsed.Entry)) std::abort();
    pegwarren::RecordSummary summary;
    summary.Add(parsed.Entry);
    for (const char c : pegwarren::FormatSummary(summary)) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte < 0x20 && c != '\n') || byte == 0x7f) std::abort();
    }
  }
  const std::string name = pegwarren::RecordableName(line);
  if (name.size() > pegwarren::kMostPersonNameBytes || pegwarren::RecordableName(name) != name)
    std::abort();
  if (pegwarren::PersonOf(pegwarren::PersonOpponent(line)) != (name.empty() ? "Guest" : name))
    std::abort();
  return 0;
}
