#!/usr/bin/env bash
# A whole host of the render server: starts one, has it draw a pose and an animation, and shuts it down.
# usage: render-sample.sh KIVOS SETTINGS_FILE OUTPUT_DIR
set -euo pipefail
kivos=$1 settings=$2 out=$3
avatar=$(cat "$(dirname "${BASH_SOURCE[0]}")/avatars/female.json")
work=$out/sample-server size=512

mkdir -p "$work"
echo '{"Mode": 0, "ServerPort": 0, "ServerTcpPort": 0}' >"$work/serverSettings.json"
: >"$work/log"
"$kivos" --mode server --settings "$settings" --data-dir "$work" --streaming-assets "$work" 2>"$work/log" &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
fail() { echo "The render server failed. Its log is $work/log." >&2; exit 1; }

# Port 0 lets the server choose; its log says which it took.
port_of() { sed -n "s/.*$1.*Listening On Port: //p" "$work/log"; }
until [[ $(port_of "Web Server") ]]; do
  kill -0 $server 2>/dev/null && ((SECONDS < 60)) || fail
  sleep 0.1
done
exec 3<>"/dev/tcp/127.0.0.1/$(port_of "TCP Server")"

post() { curl --silent --fail --noproxy '*' --data-binary "$2" "http://127.0.0.1:$(port_of "Web Server")/$1"; }
await() {
  while read -r -t 120 -u 3 status && [[ $status != *ERROR* ]]; do
    [[ $status != *"$1" ]] || return 0
  done
  fail
}

echo status >&3
await READY_INITIALIZED
post avatar-definition "$avatar"
await READY_AVATAR_LOADED
post profile hero
await READY_POSE_CAPTURED
post animation "{\"Resolution\": {\"x\": $size, \"y\": $size}, \"AnimationIds\": [\"wave\"]}"
await READY_ANIMATION_ARRAY_CAPTURED
post application shutdown
wait $server

mv "$work/hero.png" "$out/hero.png"
cat "$work"/Raw_wave_* | ffmpeg -loglevel error -y -f rawvideo -pixel_format rgba -video_size ${size}x$size \
  -framerate 30 -i - -vf vflip -plays 0 -f apng "$out/wave.png"
echo "A pose:        $out/hero.png"
echo "An animation:  $out/wave.png (an animated PNG; its raw frames are $work/Raw_wave_*)"
