#!/usr/bin/env bash
# The package check of scripts/deps.sh, under the shell options run.sh and test.sh use:
# a package that is not installed must be listed as missing (on a fresh machine that
# list is what gets installed), and one that is installed must not.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/deps.sh

missing=$(orvanel_missing_packages orvanel-no-such-package bash)
if [ "$missing" != "orvanel-no-such-package" ]; then
  echo "FAILED: missing packages listed as '$missing', expected 'orvanel-no-such-package'" >&2
  exit 1
fi
