#pragma once
// What ffprobe makes of a video file's first stream, decoding every frame: codec_name, width,
// height, nb_read_frames, duration... Empty when ffprobe is missing or cannot read the file.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "Platform/Core/Shell.h"

inline std::map<std::string, std::string> ProbeVideo(const std::filesystem::path& file) {
  const std::filesystem::path output = file.string() + ".probe";
  std::map<std::string, std::string> values;
  const kv::ProcessResult run = kv::RunProcess(
      {"ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
       "stream=codec_name,width,height,nb_read_frames,duration,r_frame_rate", "-of", "default=noprint_wrappers=1",
       file.c_str()},
      true, output.c_str(), 120000);
  std::ifstream in(output);
  for (std::string line; std::getline(in, line);)
    if (const auto equals = line.find('='); equals != std::string::npos)
      values[line.substr(0, equals)] = line.substr(equals + 1);
  std::filesystem::remove(output);
  if (!run.started || run.exitCode != 0) values.clear();
  return values;
}

inline bool HaveFfprobe() { return kv::RunProcess({"ffprobe", "-version"}, true, "/dev/null").exitCode == 0; }
