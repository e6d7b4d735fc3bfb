#!/usr/bin/env bash
# Fetches a Debian source package without touching the system's apt state. Sourced by
# the scripts that build libraries for Windows from Debian's sources.
#
#   orvanel_fetch_source PACKAGE FOLDER
#
# The archives are the system's own: every `deb` entry of /etc/apt/sources.list and every
# deb822 stanza of /etc/apt/sources.list.d/*.sources becomes a `deb-src` line in a private
# list, with private state and cache folders under FOLDER/apt. The .dsc and its files end
# up in FOLDER. Returns non-zero when apt-get cannot fetch them; its output is in
# FOLDER/fetch.log.

# Prints the system's archives as deb-src lines, one per archive and suite.
orvanel_source_lines() {
  local file
  # One-line form: deb [options] URI SUITE COMPONENT...
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    awk '$1 == "deb" {
      i = 2
      if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
      line = "deb-src " $i " " $(i + 1)
      for (j = i + 2; j <= NF && $j !~ /^#/; j++) line = line " " $j
      print line
    }' "$file"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    # deb822: stanzas separated by blank lines; Types, URIs, Suites and Components may
    # each list several values. Disabled stanzas (Enabled: no) are left out.
    awk '
      function flush(   u, s, nu, ns, uris, suites, i, k) {
        if (types ~ /(^| )deb( |$)/ && enabled != "no" && uri != "") {
          nu = split(uri, uris, " "); ns = split(suite, suites, " ")
          for (i = 1; i <= nu; i++) for (k = 1; k <= ns; k++)
            print "deb-src " uris[i] " " suites[k] " " comps
        }
        types = uri = suite = comps = enabled = ""
      }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      {
        key = tolower($1); sub(/:$/, "", key)
        value = $0; sub(/^[^:]*:[ \t]*/, "", value)
        if (key == "types") types = value
        else if (key == "uris") uri = value
        else if (key == "suites") suite = value
        else if (key == "components") comps = value
        else if (key == "enabled") enabled = tolower(value)
      }
      END { flush() }
    ' "$file"
  done
}

orvanel_fetch_source() {
  local package="$1" folder="$2"
  local apt="$folder/apt"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
  if ls "$folder/${package}"_*.dsc >/dev/null 2>&1; then
    return 0
  fi
  orvanel_source_lines | sort -u >"$apt/sources.list"
  if [ ! -s "$apt/sources.list" ]; then
    echo "no deb entries found in the system's apt configuration" >"$folder/fetch.log"
    return 1
  fi
  local options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/nonexistent"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  (
    cd "$folder" &&
      apt-get "${options[@]}" -qq update &&
      apt-get "${options[@]}" -qq source --download-only "$package"
  ) >"$folder/fetch.log" 2>&1
}
