#!/usr/bin/env bash
# Starts or stops the tests' private MariaDB server: its own data folder, its own socket and no
# network port. Usage: mariadb.sh start|stop <folder>
set -euo pipefail
action=$1
dir=$2
export PATH="$PATH:/usr/sbin:/usr/local/sbin"
socket="$dir/mysqld.sock"
pidfile="$dir/mysqld.pid"

stop() {
    if [ -f "$pidfile" ]; then
        pid=$(cat "$pidfile")
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 1 300); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -9 "$pid" 2>/dev/null || true
        rm -f "$pidfile"
    fi
}

case "$action" in
start)
    stop
    rm -rf "$dir"
    mkdir -p "$dir/data"
    user=$(id -un)
    mariadb-install-db --no-defaults --datadir="$dir/data" --user="$user" \
        --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1 ||
        { cat "$dir/install.log"; exit 1; }
    # Started in its own session with every stream on a file, so it outlives this script and
    # holds no pipe of the test runner's open.
    setsid mariadbd --no-defaults --datadir="$dir/data" --socket="$socket" --pid-file="$pidfile" \
        --skip-networking --skip-grant-tables --user="$user" --log-error="$dir/error.log" \
        --character-set-server=utf8mb4 --collation-server=utf8mb4_bin \
        </dev/null >"$dir/server.log" 2>&1 &
    for _ in $(seq 1 600); do
        if mariadb-admin --no-defaults --socket="$socket" ping >/dev/null 2>&1; then
            echo "MariaDB listens on $socket"
            exit 0
        fi
        sleep 0.1
    done
    echo "MariaDB did not start:"
    cat "$dir/error.log" || true
    exit 1
    ;;
stop)
    stop
    echo "MariaDB stopped"
    ;;
*)
    echo "usage: $0 start|stop <folder>" >&2
    exit 2
    ;;
esac
