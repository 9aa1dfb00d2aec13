#!/usr/bin/env bash
# The sources' formatting (clang-format, .clang-format) and one naming
# convention for locals, parameters and data members (clang-tidy,
# .clang-tidy). Needs the compile commands of a configured build:
# .ci/check_style.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "== formatting of ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

mapfile -t units < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp')
echo "== naming of locals and members in ${#units[@]} files"
printf '%s\n' "${units[@]}" | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet
