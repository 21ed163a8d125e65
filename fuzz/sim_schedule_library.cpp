// Schedule libraries: the input loaded into the schedule editor, which
// counts, lists, proposes an identifier and edits sections of it.
#include "fuzz_support.h"

#include "simulation/model/schedule_edit.h"

// One text plays two parts here: it is the library the editor loads and also the body that
// replaces the library's first section. All calls work on one editor, the readings before the
// edits, so each edit starts from what the one before it left.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TOrvScheduleEdit editor;
        editor.loadLib(lines);
        int counted = 0;
        for (int t = 0; t < ScheduleTypeCount; ++t) {
            const auto type = static_cast<TOrvScheduleType>(t);
            counted += editor.GetNbOfSchedules(type);
            editor.GetScheduleList(type);
        }
        FUZZ_PROMISE(counted <= editor.TotalNbOfSchedules());
        const QString tag = editor.NextTag();
        FUZZ_PROMISE(tag.isEmpty() || tag.size() == 2);
        const int before = editor.TotalNbOfSchedules();
        if (editor.TotalNbOfSchedules() > 0) {
            const QString first = editor.LibraryIndex().Name(0);
            editor.SectionReplace(first, lines, false);
            editor.SectionRemove(first, false);
        }
        // An empty tag leaves nothing to add under. A tag such as 05 gives the name SY-05-OC,
        // which must exist afterwards even though its body is empty.
        if (!tag.isEmpty()) {
            const QString name = QStringLiteral("SY-") + tag + QStringLiteral("-OC");
            editor.SectionAdd(name, TStringList(), false);
            FUZZ_PROMISE(editor.SectionExists(name));
        }
        FUZZ_PROMISE(editor.TotalNbOfSchedules() >= 0 && before >= 0);
    });
    return 0;
}
