#pragma once

#include "pack/content.h"
#include "pack/settings.h"

namespace tamrel {

constexpr std::string_view kRemoteConfigName = "config.ini";

/// What the packer writes.
struct Release {
    FileSet app, server;
};

/// The number that follows a resource's name on the server. It depends on the content alone.
int64_t DownloadVersionOf(ByteView content);

/// Puts each resource on the server, with the version list, and those that ship with the app into its pack.
void PublishResources(const FileSet& resources, const PackSettings& settings, Release& release);

/// Puts each library on the server, compressed, with the manifest.
void PublishLibraries(const FileSet& libraries, const PackSettings& settings, Release& release);

/// Writes the remote configuration, and a local one that leads to it unless the app folder has its own.
void PublishConfiguration(const PackSettings& settings, Release& release);

/// Whether this file of the server is a version list or a library manifest.
bool IsServerList(std::string_view name);

}  // namespace tamrel
