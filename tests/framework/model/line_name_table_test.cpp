/*
 * Checks that a name look-up through a table gives the same index as the list's own search,
 * whatever happened to the list in between. One table object serves a whole test and is handed the
 * list at each look-up, so it has to notice by itself that the list has changed.
 */
#include "framework/model/line_name_table.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace
{

// Each name the lists below may hold, in other letter cases too.
const QStringList kNames = {"A", "a", "B", "Clé", "CLÉ", "\u212Aey", "key", "", "x=y"};

QString RandomLine(QRandomGenerator& Random)
{
    const QString& name = kNames.at(Random.bounded(static_cast<int>(kNames.size())));
    switch (Random.bounded(3)) {
    case 0:
        return name;  // no "=": not a key line
    default:
        // Ten values for few names make repeated keys frequent, so the first of several equal
        // names is tested as well.
        return name + u'=' + QString::number(Random.bounded(10));
    }
}

}  // namespace

TEST(TOrvLineNameTable, AnswersAsTheListThroughEveryChange)
{
    // Random changes of every kind a list has, each followed by look-ups of
    // every name: the table, made at the first look-up, must see each change.
    QRandomGenerator random(64);
    // The seed is fixed, so a step number shown by a failure can be reached again by another run.
    TStringList list;
    const TOrvLineNameTable table;
    for (int step = 0; step < 400; ++step) {
        switch (random.bounded(7)) {
        case 0:
            list.Add(RandomLine(random));
            break;
        case 1:
            if (list.Count() > 0)
                list.SetStrings(random.bounded(list.Count()), RandomLine(random));
            break;
        case 2:
            if (list.Count() > 0)
                list.Delete(random.bounded(list.Count()));
            break;
        case 3:
            // An empty list has no index to draw, so the new line goes to 0.
            list.Insert(list.Count() > 0 ? random.bounded(list.Count()) : 0, RandomLine(random));
            break;
        case 4:
            list.SetValues(kNames.at(random.bounded(static_cast<int>(kNames.size()))),
                           random.bounded(2) ? QString() : QStringLiteral("7"));
            break;
        case 5:
            list.SetCaseSensitive(!list.CaseSensitive());
            break;
        default:
            if (random.bounded(10) == 0)
                list.Clear();
            break;
        }
        // The added names cover a key no line has and other letter cases of names in use, which
        // matter as case 5 switches case sensitivity.
        for (const QString& name : kNames + QStringList{"absent", "KEY", "b"}) {
            SCOPED_TRACE(QStringLiteral("step %1, name %2").arg(step).arg(name).toStdString());
            EXPECT_EQ(table.IndexOfName(list, name), list.IndexOfName(name));
        }
    }
}

TEST(TOrvLineNameTable, ALineChangedAfterTheTableWasMadeIsSeen)
{
    TStringList list(QStringList{"NAME=old", "DESC=text"});
    const TOrvLineNameTable table;
    ASSERT_EQ(table.IndexOfName(list, "desc"), 1);
    // The line count stays 2, so the count alone could not reveal this change; "DESC" must now be
    // found at 0, ahead of the old match at 1.
    list.SetStrings(0, "DESC=first");
    EXPECT_EQ(table.IndexOfName(list, "DESC"), 0);
    EXPECT_EQ(table.IndexOfName(list, "name"), -1);
}
