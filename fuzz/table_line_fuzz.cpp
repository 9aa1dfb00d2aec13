// Fuzz target: the lines a guest may send the host, through the strict
// parser and the hello. A move read back must write the same line, and a
// name taken must be clean.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "friend/table_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const pegwarren::ParsedMove parsed = pegwarren::ParseGuestLine(line);
  if (parsed.Move.has_value() == !parsed.Problem.empty()) std::abort();
  if (parsed.Move && pegwarren::GuestLine(*parsed.Move) != line) std::abort();
  const pegwarren::Hello hello = pegwarren::ParseHello(line);
  if (hello.Problem.empty() &&
      (hello.Name.empty() || pegwarren::CleanName(hello.Name) != hello.Name ||
       hello.Name.size() > pegwarren::kMaxNameBytes))
    std::abort();
  return 0;
}
