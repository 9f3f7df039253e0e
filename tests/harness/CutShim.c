// Preloaded into a game to cut it off at one file operation, as a crash or a flat battery would. It counts the
// operations that change a directory: opening a file in it to write, writing, syncing, renaming, removing and
// truncating. At the operation numbered CUT_AT it ends the process at once, before that operation happens.
//
//   CUT_DIR   the directory whose files count (an absolute path, as the game opens them)
//   CUT_AT    the operation to stop at, from 1; 0 or none only counts
//   CUT_FROM  counting starts with the first operation on a file whose name starts with this
//   CUT_LOG   a file that gets one line for each operation counted, which names it
//   CUT_MARK  a file that is made when the process is cut off, as its parent may tell the exit apart from no other

#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

enum { kCutExitCode = 86, kMostDescriptors = 65536 };

static const char* cutDirectory;
static size_t cutDirectoryLength;
static long cutAt;
static const char* cutFrom;
static int logDescriptor = -1;
static int isCounting;
static long counted;
static unsigned char tracked[kMostDescriptors];

static ssize_t (*realWrite)(int, const void*, size_t);

__attribute__((constructor)) static void Start(void) {
  cutDirectory = getenv("CUT_DIR");
  cutDirectoryLength = cutDirectory ? strlen(cutDirectory) : 0;
  const char* at = getenv("CUT_AT");
  cutAt = at ? atol(at) : 0;
  cutFrom = getenv("CUT_FROM");
  isCounting = !cutFrom || !*cutFrom;
  realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  const char* log = getenv("CUT_LOG");
  int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
  if (log && *log) logDescriptor = realOpen(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

static int IsInDirectory(const char* path) {
  return cutDirectory && path && strncmp(path, cutDirectory, cutDirectoryLength) == 0 &&
         (path[cutDirectoryLength] == '/' || path[cutDirectoryLength] == '\0');
}

static int IsTracked(int descriptor) {
  return descriptor >= 0 && descriptor < kMostDescriptors && tracked[descriptor];
}

static void Track(int descriptor, int isOn) {
  if (descriptor >= 0 && descriptor < kMostDescriptors) tracked[descriptor] = (unsigned char)isOn;
}

/// Counts one operation on a file in the directory, and ends the process when it is the one to stop at.
static void Count(const char* operation, const char* path) {
  if (!isCounting) {
    const char* slash = path ? strrchr(path, '/') : NULL;
    const char* name = slash ? slash + 1 : path;
    if (!name || strncmp(name, cutFrom, strlen(cutFrom)) != 0) return;
    __atomic_store_n(&isCounting, 1, __ATOMIC_SEQ_CST);
  }
  const long number = __atomic_add_fetch(&counted, 1, __ATOMIC_SEQ_CST);
  if (logDescriptor >= 0) {
    char line[4200];
    const int length = snprintf(line, sizeof line, "%ld %s %s\n", number, operation, path ? path : "");
    if (length > 0) realWrite(logDescriptor, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
  }
  if (cutAt > 0 && number == cutAt) {
    const char* mark = getenv("CUT_MARK");
    int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    if (mark && *mark) realOpen(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    _exit(kCutExitCode);
  }
}

/// The next definition of the function: the system's own.
#define REAL(name)                      \
  static __typeof__(name)* real = NULL; \
  if (!real) real = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

static int OpenCounted(const char* path, int descriptor) {
  if (IsInDirectory(path) && descriptor >= 0) Track(descriptor, 1);
  return descriptor;
}

static int IsWriting(int flags) {
  return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

int open(const char* path, int flags, ...) {
  REAL(open);
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (IsInDirectory(path) && IsWriting(flags)) Count("open", path);
  return OpenCounted(path, real(path, flags, mode));
}

int open64(const char* path, int flags, ...) {
  REAL(open64);
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (IsInDirectory(path) && IsWriting(flags)) Count("open", path);
  return OpenCounted(path, real(path, flags, mode));
}

int openat(int directory, const char* path, int flags, ...) {
  REAL(openat);
  mode_t mode = 0;
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list arguments;
    va_start(arguments, flags);
    mode = va_arg(arguments, mode_t);
    va_end(arguments);
  }
  if (IsInDirectory(path) && IsWriting(flags)) Count("open", path);
  return OpenCounted(path, real(directory, path, flags, mode));
}

int close(int descriptor) {
  REAL(close);
  Track(descriptor, 0);
  return real(descriptor);
}

ssize_t write(int descriptor, const void* bytes, size_t count) {
  if (IsTracked(descriptor)) Count("write", NULL);
  return realWrite(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
  REAL(pwrite);
  if (IsTracked(descriptor)) Count("pwrite", NULL);
  return real(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off_t offset) {
  REAL(pwrite64);
  if (IsTracked(descriptor)) Count("pwrite", NULL);
  return real(descriptor, bytes, count, offset);
}

int fsync(int descriptor) {
  REAL(fsync);
  if (IsTracked(descriptor)) Count("fsync", NULL);
  return real(descriptor);
}

int fdatasync(int descriptor) {
  REAL(fdatasync);
  if (IsTracked(descriptor)) Count("fdatasync", NULL);
  return real(descriptor);
}

int ftruncate(int descriptor, off_t length) {
  REAL(ftruncate);
  if (IsTracked(descriptor)) Count("ftruncate", NULL);
  return real(descriptor, length);
}

int rename(const char* from, const char* to) {
  REAL(rename);
  if (IsInDirectory(from) || IsInDirectory(to)) Count("rename", to);
  return real(from, to);
}

int unlink(const char* path) {
  REAL(unlink);
  if (IsInDirectory(path)) Count("unlink", path);
  return real(path);
}
