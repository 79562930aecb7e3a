#!/usr/bin/env bash
# growthplot's rewriting against the npm package lindenmayer (iterate()), on
# Koch Island and Plant 3 at N = 10.  Installs lindenmayer with npm into a
# scratch folder that is removed afterwards, runs growthplot_bench for our
# figures, then times lindenmayer in the same run and prints the ratios.
# Not part of the test suite: it needs npm and the package registry.
#   bench/peers/lindenmayer_compare.sh [path/to/growthplot_bench]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:-$here/../../build/release/bench/growthplot_bench}
[ -x "$bench" ] || { echo "no growthplot_bench at $bench: build the Release tree first" >&2; exit 1; }
command -v npm >/dev/null && command -v node >/dev/null || { echo "needs node and npm" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && npm init -y >/dev/null && npm install --no-audit --no-fund --silent lindenmayer@1.5.4 >/dev/null)

"$bench" --benchmark_filter='BM_Rewrite/|BM_MemcpyFinalWord/' --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$scratch/ours.json" 2>/dev/null
# Keep the medians under the plain names for the comparison.
node -e '
  const fs = require("fs");
  const j = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
  j.benchmarks = j.benchmarks.filter((b) => b.aggregate_name === "median")
                             .map((b) => ({ ...b, name: b.run_name }));
  fs.writeFileSync(process.argv[1], JSON.stringify(j));
' "$scratch/ours.json"
NODE_PATH="$scratch/node_modules" node --max-old-space-size=4096 "$here/lindenmayer_iterate.js" "$scratch/ours.json"
