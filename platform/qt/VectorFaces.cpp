/*
 * Looks up typefaces by family name, ignoring case, in one list that makeSegmentFaces fills on
 * first use.
 */
#include "platform/qt/VectorFaces.h"

#include "platform/qt/SegmentFaces.h"

#include <memory>

namespace platform {
namespace {

const std::vector<std::unique_ptr<VectorFace>>& faces()
{
    // Built once and kept until the program ends, so the pointers findVectorFace hands out stay
    // valid.
    static const std::vector<std::unique_ptr<VectorFace>> all = makeSegmentFaces();
    return all;
}

} // namespace

const VectorFace* findVectorFace(const QString& family)
{
    for (const auto& f : faces())
        if (f->family().compare(family, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

std::vector<QString> vectorFaceFamilies()
{
    std::vector<QString> names;
    for (const auto& f : faces())
        names.push_back(f->family());
    return names;
}

} // namespace platform
