#!/usr/bin/env bash
# Installs the Debian packages Tarvik needs to build, test and run, and the
# German locale, whose decimal comma the tests need to show that numbers are
# written and read with a point whatever the user's locale; quick when all
# is there already.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev
          fonts-wine fonts-liberation fonts-dejavu-core xvfb x11-utils libxcb1-dev locales)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Listed in locale.gen too, so that the locales package's own regeneration on
# an upgrade keeps it.
comma_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing locale: $comma_locale (run as root to generate it)" >&2
        exit 1
    fi
    if ! grep -qx "$comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
        if grep -qx "# $comma_locale UTF-8" /etc/locale.gen 2>/dev/null; then
            sed -i "s/^# $comma_locale UTF-8\$/$comma_locale UTF-8/" /etc/locale.gen
        else
            echo "$comma_locale UTF-8" >>/etc/locale.gen
        fi
    fi
    localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias "$comma_locale"
fi
