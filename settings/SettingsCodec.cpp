/*
 * Turns the settings records into the file's bytes and back. One templated field walk, run with
 * either an Encoder or a Decoder, fixes the order for both directions: the settings proper, then
 * an entry count, then the digit formats. Nothing in the bytes names a field, so adding, removing
 * or moving a call shifts the meaning of everything after it in existing files.
 */
#include "settings/SettingsCodec.h"

#include "platform/runtime/AppError.h"
#include "platform/files/ByteStream.h"
#include "platform/text/ShiftJis.h"

namespace {

using platform::ByteReader;
using platform::ByteWriter;

// The file order of the fields that follow indexed controls.
constexpr size_t kImageOptionOrder[8] = {0, 1, 7, 6, 3, 2, 4, 5}; // Option3
constexpr size_t kStepValueSounds[3] = {8, 9, 10};                  // txtSelectSound
constexpr size_t kAnnounceSounds[4] = {3, 4, 5, 6};

// Writing and reading walk the same field list, so the two orders cannot drift apart.
struct Encoder {
    ByteWriter w;
    // The field's type picks the overload and so its width in the file; changing a type in the
    // records changes the layout.
    void operator()(const int16_t& v) { w.writeInt16(v); }
    void operator()(const int32_t& v) { w.writeInt32(v); }
    void operator()(const uint32_t& v) { w.writeUInt32(v); }
    // The count is of Shift-JIS bytes, not characters: one full-width kana counts as 2.
    void operator()(const std::string& utf8) { w.writeCountedBytes(platform::toShiftJis(utf8)); }
};

struct Decoder {
    ByteReader r;
    void operator()(int16_t& v) { r.readInt16(v); }
    void operator()(int32_t& v) { r.readInt32(v); }
    void operator()(uint32_t& v) { r.readUInt32(v); }
    void operator()(std::string& utf8)
    {
        // Read into a temporary first, so a failed read leaves the field's text as it was.
        std::string bytes;
        if (r.readCountedBytes(bytes))
            utf8 = platform::fromShiftJis(bytes);
    }
};

// `D` is const when encoding and mutable when decoding; the references taken below follow it, so
// one body serves both.
template <class Io, class D>
void walk(D& d, Io& io)
{
    auto& o = d.Option;
    io(o.Folder.FareFolder);
    io(o.Folder.TapeFolder);

    io(o.Panel.ShowLabels);
    for (auto& c : o.Panel.LabelColor) io(c);
    io(o.Panel.LabelStyle);
    io(o.Panel.LeadingZero);
    // The third value in the file is therefore ImageOption[7] and the fifth is ImageOption[3].
    for (size_t i : kImageOptionOrder) io(o.Panel.ImageOption[i]);
    for (auto& f : o.Panel.ImageFile) io(f);

    for (auto& c : o.Degit.Color) io(c);
    // Not index order: InfoCheck[4] comes third and InfoList[4] stands before InfoList[3], so a
    // plain loop would mix up the values.
    io(o.Degit.InfoCheck[0]);
    io(o.Degit.InfoList[0]);
    io(o.Degit.InfoCheck[4]);
    io(o.Degit.InfoCheck[1]);
    io(o.Degit.InfoList[1]);
    io(o.Degit.InfoCheck[2]);
    io(o.Degit.InfoList[2]);
    io(o.Degit.InfoCheck[3]);
    io(o.Degit.InfoList[4]);
    io(o.Degit.InfoList[3]);

    io(o.Chimei.BackColor);
    io(o.Chimei.ForeColor);
    io(o.Chimei.FontMode);
    io(o.Chimei.FontBold);
    io(o.Chimei.TsugiwaMode);
    io(o.Chimei.TsugiwaColor);
    io(o.Chimei.TsugiwaFontMode);
    io(o.Chimei.TsugiwaBold);

    auto& s = o.Sound;
    // SoundFile[2] is left out of the walk: a text put there is not saved, and decoding leaves it
    // empty.
    io(s.SoundFile[0]);
    io(s.SoundFile[1]);
    io(s.SoundChoice[0]);
    io(s.SoundChoice[1]);
    io(s.StepPlay[0]);
    io(s.StepPlay[1]);
    io(s.SoundFile[7]);
    io(s.StepColumn);
    for (size_t i : kStepValueSounds) io(s.SoundFile[i]);
    io(s.SoundChoice[2]);
    io(s.SoundChoice[3]);
    io(s.AnnouncePlay[0]);
    io(s.AnnouncePlay[1]);
    for (size_t i : kAnnounceSounds) io(s.SoundFile[i]);

    io(o.Seiriken.UsePreview);
    io(o.Seiriken.PluginPath);
    for (auto& f : o.Seiriken.DateOption) io(f);
    io(o.Seiriken.FixedDate);

    auto& c = d.CtrlData;
    io(c.BackPanel);
    io(c.ScrollSpeed);
    io(c.ScrollStartWait);
    io(c.LateNight);
    io(c.PreviewOpen);
    io(c.Left);
    io(c.Top);

    io(d.Form.Left);
    io(d.Form.Top);
    for (auto& v : d.CustColors) io(v);
}

template <class Io, class D>
void walkFormats(D& d, Io& io)
{
    // Three 16-bit values an entry, so the 30 entries take 180 bytes.
    for (auto& f : d.Formats) {
        io(f.Shift);
        io(f.ZeroMode);
        io(f.FillZero);
    }
}

} // namespace

std::string encodeSettings(const SettingsData& data)
{
    Encoder e;
    walk(data, e);
    e.w.writeInt16(kFormatCount);
    walkFormats(data, e);
    return e.w.bytes();
}

SettingsData decodeSettings(std::string_view bytes)
{
    SettingsData data;
    Decoder d{ByteReader(bytes)};
    walk(data, d);
    int16_t count = 0; // whatever it says, exactly 30 entries follow
    d.r.readInt16(count);
    walkFormats(data, d);
    // A failed read does not stop the walks; this check throws before partly filled records can be
    // returned.
    if (d.r.failed())
        throw platform::AppError(d.r.failureError());
    return data;
}
