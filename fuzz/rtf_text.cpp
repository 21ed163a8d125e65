// Rich-text messages: any bytes give text and the reader's own tags only,
// never markup taken from the file, and the HTML stays in proportion to the
// input however the groups nest.
#include "fuzz_support.h"

#include "framework/base/rtf_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray rtf = fuzz::Bytes(data, size);
    if (!rtf.startsWith("{\\rtf"))
        rtf.prepend("{\\rtf1 ");
    const QString html = MessageTextToHtml(rtf);

    // Literal tags, not a pattern: a pattern matches nothing in text that
    // is not valid UTF-16, and this check must hold for any text.
    QString withoutOwnTags = html;
    for (const char* tag : {"<b>", "</b>", "<i>", "</i>", "<u>", "</u>", "<br>"})
        withoutOwnTags.remove(QLatin1String(tag));
    FUZZ_PROMISE(!withoutOwnTags.contains(u'<') && !withoutOwnTags.contains(u'>'));
    FUZZ_PROMISE(html.size() <= 32 * rtf.size() + 64);
    return 0;
}
