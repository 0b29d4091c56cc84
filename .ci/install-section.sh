#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the commands of the README's "Install" section as they are written there, one after the
# other from the repository's root, so that the section cannot drift from what works. Run as
# root (as CI runs), "sudo " is dropped; the last step, which would install the package on this
# machine, is simulated by apt instead: the package must exist and its dependencies resolve.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The first shell block after the "## Install" heading.
mapfile -t commands < <(awk '
    /^## / { inSection = ($0 == "## Install") }
    inSection && /^```sh$/ && !done { inBlock = 1; next }
    inBlock && /^```$/ { inBlock = 0; done = 1 }
    inBlock && !/^#/ && NF { print }
' README.md)
[ ${#commands[@]} -gt 0 ] || { echo "FAIL: no shell block in the README's Install section"; exit 1; }

for command in "${commands[@]}"; do
    if [ "$(id -u)" -eq 0 ]; then
        command=${command#sudo }
    fi
    if [[ $command =~ ^(sudo )?apt(-get)?\ install\ (.*\.deb)$ ]]; then
        command="apt-get install --simulate ${BASH_REMATCH[3]}"
    fi
    echo "+ $command"
    bash -euo pipefail -c "$command" || { echo "FAIL: the README's Install command failed: $command"; exit 1; }
done
echo "The README's Install commands succeed."
