// Loaded with LD_PRELOAD, it makes a directory act as if its disk were full: while the file that CLANKFRAY_FULL_DISK
// names exists, what would add to a file in the same directory fails with ENOSPC, as it does on a real full disk.
// Creating, reading, renaming and deleting still work. CLANKFRAY_FULL_DISK_FILES, when set, limits it to the files
// whose names hold that text.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsFull(int descriptor) {
  const char* const marker = std::getenv("CLANKFRAY_FULL_DISK");
  if (!marker || access(marker, F_OK) != 0) return false;
  const std::string directory = std::string(marker, std::strrchr(marker, '/') - marker + 1);
  char link[64];
  char path[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  if (std::strncmp(path, directory.c_str(), directory.size()) != 0) return false;
  const char* const only = std::getenv("CLANKFRAY_FULL_DISK_FILES");
  if (only && !std::strstr(path + directory.size(), only)) return false;
  errno = ENOSPC;
  return true;
}

template <class Function>
Function* Next(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count) {
  static auto* const next = Next<ssize_t(int, const void*, size_t)>("write");
  return count > 0 && IsFull(descriptor) ? -1 : next(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  static auto* const next = Next<ssize_t(int, const void*, size_t, off_t)>("pwrite");
  return count > 0 && IsFull(descriptor) ? -1 : next(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
  static auto* const next = Next<ssize_t(int, const void*, size_t, off64_t)>("pwrite64");
  return count > 0 && IsFull(descriptor) ? -1 : next(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const iovec* vector, int count) {
  static auto* const next = Next<ssize_t(int, const iovec*, int)>("writev");
  return IsFull(descriptor) ? -1 : next(descriptor, vector, count);
}

int ftruncate(int descriptor, off_t length) {
  static auto* const next = Next<int(int, off_t)>("ftruncate");
  return length > 0 && IsFull(descriptor) ? -1 : next(descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) {
  static auto* const next = Next<int(int, off64_t)>("ftruncate64");
  return length > 0 && IsFull(descriptor) ? -1 : next(descriptor, length);
}

int fallocate(int descriptor, int mode, off_t offset, off_t length) {
  static auto* const next = Next<int(int, int, off_t, off_t)>("fallocate");
  return IsFull(descriptor) ? -1 : next(descriptor, mode, offset, length);
}

int posix_fallocate(int descriptor, off_t offset, off_t length) {
  static auto* const next = Next<int(int, off_t, off_t)>("posix_fallocate");
  return IsFull(descriptor) ? ENOSPC : next(descriptor, offset, length);
}

}  // extern "C"
