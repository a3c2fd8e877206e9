#!/bin/sh
# Core links the whole platform library, but of it core may use only the random source, the
# diagnostic log and the localisation tables: never the app context or another service.
# Prints each include that breaks the rule and fails if there is one.
root="$1"
found=$(grep -rnE '#include "platform/' "$root/core" |
  grep -vE '#include "platform/(random_source|diagnostic_log|localization)\.h"')
[ -z "$found" ] && exit 0
echo "core reaches into the platform beyond its random source, log and texts:"
echo "$found"
exit 1
