// Linked into every program of a sanitizer build, nowhere else.
//
// Debian's log4cxx 1.0 frees the private data of its fixed-window rolling policy through the base
// policy's type, so destroying any rolling file appender (at reconfiguration, and at exit) hands
// the sized operator delete 88 octets for a block of 96. AddressSanitizer reports that as
// new-delete-type-mismatch and aborts the program, although the block is freed whole. A sized
// delete whose caller is log4cxx's own code is therefore passed on unsized, so the allocator still
// checks everything else about it; every other sized delete keeps the full check.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <iterator>
#include <link.h>
#include <new>

namespace
{

using SizedDelete = void (*)(void*, std::size_t) noexcept;

struct CodeRange
{
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
};

// The executable segments of liblog4cxx, found once the program's libraries are loaded.
CodeRange g_log4cxx[4];
SizedDelete g_next = nullptr;

int FindLog4cxx(dl_phdr_info* info, std::size_t, void*)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "/liblog4cxx.so"))
        return 0;
    std::size_t count = 0;
    for (int i = 0; i < info->dlpi_phnum && count < std::size(g_log4cxx); ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X))
            continue;
        g_log4cxx[count].begin = info->dlpi_addr + segment.p_vaddr;
        g_log4cxx[count].end = g_log4cxx[count].begin + segment.p_memsz;
        ++count;
    }
    return 1;
}

__attribute__((constructor)) void FindSizedDeleteAndLog4cxx()
{
    g_next = reinterpret_cast<SizedDelete>(::dlsym(RTLD_NEXT, "_ZdlPvm"));
    ::dl_iterate_phdr(FindLog4cxx, nullptr);
}

bool CalledFromLog4cxx(const void* caller)
{
    const auto address = reinterpret_cast<std::uintptr_t>(caller);
    for (const CodeRange& range : g_log4cxx) {
        if (address >= range.begin && address < range.end)
            return true;
    }
    return false;
}

} // namespace

// Only the sized form is replaced: the unsized one stays the sanitizer's own.
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* block, std::size_t size) noexcept
{
    if (!g_next || CalledFromLog4cxx(__builtin_return_address(0))) {
        ::operator delete(block);
        return;
    }
    g_next(block, size);
}
