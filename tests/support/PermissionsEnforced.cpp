/*
 * Uses the capget and capset system calls to take CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH and
 * CAP_FOWNER out of the calling thread's effective set while the object lives, and drops them from
 * the bounding set for programs about to be started. Only the first 32-bit capability word is
 * changed, which holds these three bits.
 */
#include "support/PermissionsEnforced.h"

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <initializer_list>

namespace {

constexpr uint32_t overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);

bool readCapabilities(__user_cap_header_struct &header, __user_cap_data_struct *data)
{
    // Version 3 fills two data structs; pid 0 selects the calling thread.
    header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool setEffective(uint32_t effective)
{
    __user_cap_header_struct header;
    __user_cap_data_struct data[2];
    if (!readCapabilities(header, data))
        return false;
    // Permitted and inheritable sets stay as read, which is what lets the old effective set be put
    // back.
    data[0].effective = effective;
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

PermissionsEnforced::PermissionsEnforced()
{
    __user_cap_header_struct header;
    __user_cap_data_struct data[2];
    // When none of the three is held, nothing changes and the destructor does nothing.
    if (!readCapabilities(header, data) || (data[0].effective & overrides) == 0)
        return;
    previousEffective = data[0].effective;
    // A failed capset leaves changed false, so the destructor restores nothing.
    changed = setEffective(previousEffective & ~overrides);
}

PermissionsEnforced::~PermissionsEnforced()
{
    if (changed)
        setEffective(previousEffective);
}

void PermissionsEnforced::forProgramsStartedHere()
{
    // Out of the bounding set, a program run as root does not regain them when it starts.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
}
