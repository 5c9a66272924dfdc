/*
 * Defines CopyMem's special members where the three record classes are complete, as unique_ptr
 * needs to delete them.
 */
#include "common/model/copymem.h"

#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"

CopyMem::CopyMem() = default;
CopyMem::~CopyMem() = default;
CopyMem::CopyMem(CopyMem&&) noexcept = default;
CopyMem& CopyMem::operator=(CopyMem&&) noexcept = default;
