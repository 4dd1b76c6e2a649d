// PNG files with straight alpha, through Windows Imaging Component. A deep world's 32768 is a file's 65535.
#pragma once

#include <filesystem>

#include "host/world.h"

World ReadPng(const std::filesystem::path& path, bool deep);

// On failure whatever was at `path` stays as it was.
void WritePng(const std::filesystem::path& path, const World& world);

// For another thread, before it ends the process. Returns once no unfinished file is left, and none can
// follow.
void StopWriting();
