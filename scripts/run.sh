#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs its main job.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ds_install_missing
ds_build "$DS_ROOT/build" -DDS_BUILD_TESTS=OFF
exec "$DS_ROOT/scripts/start-console.sh" "$DS_ROOT/build"
