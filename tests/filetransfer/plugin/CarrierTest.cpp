// Carriers: the carrier model and selector, and the monitor that turns mounted and unmounted
// volumes into the console's device-changed event, all fed with volumes of the test.

#include "WindowTestSupport.h"

#include "filetransfer/plugin/carriers/CCarrierComboBox.h"
#include "filetransfer/plugin/carriers/CCarrierModel.h"
#include "filetransfer/plugin/carriers/CUsbMonitor.h"
#include "filetransfer/plugin/carriers/ICarrier.h"

#include <QAbstractItemView>
#include <QSignalSpy>

#include <gtest/gtest.h>

using FileTransfer::CARRIER_DRIVE;
using FileTransfer::CARRIER_NONE;
using FileTransfer::CCarrierComboBox;
using FileTransfer::CCarrierModel;
using FileTransfer::CUsbMonitor;

using namespace FileTransferTest;
using platform::EDriveKind;

namespace CarrierTests
{
// Feeds the singleton monitor with the fixture's own volumes and console, so a change in m_volumes
// ends up as a signed entry in m_console.m_devices. The combo is not connected to those entries; a
// test passes them on through Mount or drives the combo and model directly.
class CarrierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CUsbMonitor::GetInstance().SetVolumeSource(&m_volumes);
        CUsbMonitor::GetInstance().SetTarget(&m_console);
        m_combo.SetCarrierModel(m_pModel);
    }
    void TearDown() override
    {
        // The monitor outlives the fixture, so both pointers into it must be withdrawn before the
        // members are destroyed. The target goes first, so nothing set off by the change of source
        // can reach m_console.
        CUsbMonitor::GetInstance().SetTarget(nullptr);
        CUsbMonitor::GetInstance().SetVolumeSource(nullptr);
    }

    // Read from the model in row order, so comparisons with this list also pin the order of the
    // carriers.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < m_pModel->rowCount(); ++row)
            names << m_pModel->index(row, 0).data().toString();
        return names;
    }

    // A volume comes or goes, as the monitor reports it and the window passes it on.
    void Mount(const QList<platform::SVolume>& volumes)
    {
        // Old entries are dropped first, or the loop below would replay changes the combo has
        // already seen. The list given is the whole mounted state, not a difference. From an empty
        // state, Mount({kStick}) records "+/media/user/STICK", which reaches the combo as true and
        // "/media/user/STICK".
        m_console.m_devices.clear();
        m_volumes.Set(volumes);
        for (const QString& device : m_console.m_devices)
            m_combo.OnDeviceChanged(device.startsWith(QLatin1Char('+')), device.mid(1));
    }

    CFakeVolumes m_volumes;
    COptions m_console;
    CCarrierComboBox m_combo{nullptr};
    // Must stay declared after m_combo: members are built in that order, and the model receives
    // the combo at construction.
    CCarrierModel* m_pModel = new CCarrierModel(&m_combo);
};

// Of these five volumes, the removable one and the USB disk count as carriers; the internal disk,
// the share and the disc are there to be left out.
const platform::SVolume kStick = CFakeVolumes::Volume("/media/user/STICK", EDriveKind::Removable, "/dev/sdb1");
const platform::SVolume kUsbDisk = CFakeVolumes::Volume("/media/user/Backup", EDriveKind::FixedUsb, "/dev/sdc1");
const platform::SVolume kInternal = CFakeVolumes::Volume("/mnt/data", EDriveKind::Fixed, "/dev/sda3");
const platform::SVolume kShare = CFakeVolumes::Volume("/mnt/share", EDriveKind::Remote, "//server/share");
const platform::SVolume kDisc = CFakeVolumes::Volume("/media/user/CD", EDriveKind::CdRom, "/dev/sr0");

TEST_F(CarrierTest, NotLoggedInAndWithoutADriveOnlyNoCarrierIsOffered)
{
    m_volumes.Set({kInternal, kShare, kDisc});
    EXPECT_EQ(Names(), QStringList{QStringLiteral("[No Carrier]")});
    EXPECT_EQ(m_pModel->index(0, 0).data(CCarrierModel::CarrierTypeRole), QVariant(int(CARRIER_NONE)));
    EXPECT_FALSE(m_pModel->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(m_pModel->columnCount(), 1);
    // With one row and one column, (1, 0) and (0, 1) lie just past the end.
    EXPECT_FALSE(m_pModel->index(1, 0).isValid());
    EXPECT_FALSE(m_pModel->index(0, 1).isValid());
    EXPECT_EQ(m_pModel->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_FALSE(m_pModel->setData(m_pModel->index(0, 0), QStringLiteral("x")));
}

TEST_F(CarrierTest, RemovableVolumesAndUsbDisksAreCarriersByTheirMountRoot)
{
    m_volumes.Set({kInternal, kStick, kShare, kUsbDisk, kDisc});
    // Set bypasses the combo here, unlike Mount, so the model is told directly to refresh.
    m_pModel->OnRefresh();
    EXPECT_EQ(Names(), (QStringList{"[No Carrier]", kStick.root, kUsbDisk.root}));
    const QModelIndex stick = m_pModel->GetIndex(kStick.root);
    ASSERT_TRUE(stick.isValid());
    EXPECT_EQ(stick.data(CCarrierModel::CarrierTypeRole), QVariant(int(CARRIER_DRIVE)));
    EXPECT_EQ(stick.data(CCarrierModel::DriveRole), QVariant(kStick.root));
    EXPECT_EQ(m_pModel->GetIndex(QStringLiteral("[No Carrier]")).row(), 0);
    // Names are matched whole: a folder below the stick's root does not find the stick, and
    // "[Remote]" has no row before login.
    for (const QString& name :
         {QString(), QStringLiteral("[Remote]"), kInternal.root, kStick.root + QStringLiteral("/data")})
        EXPECT_FALSE(m_pModel->GetIndex(name).isValid()) << qPrintable(name);
}

TEST_F(CarrierTest, LoggingInAddsAndSelectsTheInstrument)
{
    QSignalSpy changed(&m_combo, &QComboBox::currentIndexChanged);
    m_combo.OnSessionChanged(true);
    EXPECT_EQ(Names(), (QStringList{"[No Carrier]", "[Remote]"}));
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("[Remote]"));
    // Adding the instrument's row and selecting it must reach listeners as a single change.
    EXPECT_EQ(changed.count(), 1);

    m_combo.OnSessionChanged(false);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("[No Carrier]")});
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("[No Carrier]"));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.last().first().toInt(), 0);
}

TEST_F(CarrierTest, EachVolumeThatComesOrGoesIsAnnouncedOnce)
{
    m_volumes.Set({kInternal});
    // Drops whatever the starting volume caused, so the counts below begin with the stick.
    m_console.m_devices.clear();
    m_volumes.Set({kInternal, kStick});
    // The same list again is no difference and must add no entry.
    m_volumes.Set({kInternal, kStick});
    EXPECT_EQ(m_console.m_devices, QStringList{"+" + kStick.root});
    // Three volumes arrive but just the USB disk is announced; in the next step the stick and the
    // disc go, and just the stick is.
    m_volumes.Set({kInternal, kStick, kUsbDisk, kShare, kDisc});
    m_volumes.Set({kInternal, kUsbDisk, kShare});
    EXPECT_EQ(m_console.m_devices, (QStringList{"+" + kStick.root, "+" + kUsbDisk.root, "-" + kStick.root}));

    // Without the console's window nothing is sent.
    CUsbMonitor::GetInstance().SetTarget(nullptr);
    m_volumes.Set({});
    EXPECT_EQ(m_console.m_devices.size(), 3);
}

TEST_F(CarrierTest, AnArrivingStickBecomesTheCurrentCarrier)
{
    m_combo.OnSessionChanged(true);
    Mount({kStick});
    EXPECT_EQ(m_combo.currentText(), kStick.root);
    // The stick is listed again because leaving it out would count as its removal.
    Mount({kStick, kUsbDisk});
    EXPECT_EQ(m_combo.currentText(), kUsbDisk.root);
    EXPECT_EQ(Names(), (QStringList{"[No Carrier]", "[Remote]", kStick.root, kUsbDisk.root}));

    // A local disk that is no carrier moves the selection to "[No Carrier]" but is not listed.
    Mount({kStick, kUsbDisk, kInternal});
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("[No Carrier]"));
    EXPECT_EQ(Names().size(), 4);
}

TEST_F(CarrierTest, RemovingTheCurrentDriveFallsBackToNoCarrierOnce)
{
    m_combo.OnSessionChanged(true);
    Mount({kStick});
    Mount({kStick, kUsbDisk});
    ASSERT_EQ(m_combo.currentText(), kUsbDisk.root);
    // Created after the mounts, whose own selection changes would otherwise be counted.
    QSignalSpy changed(&m_combo, &QComboBox::currentIndexChanged);

    // Another drive goes: the current carrier stays.
    Mount({kUsbDisk});
    EXPECT_EQ(m_combo.currentText(), kUsbDisk.root);
    // The disk's row moves from 3 to 2 when the stick's row goes, yet no signal may come, since
    // the carrier itself is the same.
    EXPECT_EQ(changed.count(), 0);

    // The current one goes: "[No Carrier]", announced once.
    Mount({});
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("[No Carrier]"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().first().toInt(), 0);
}

TEST_F(CarrierTest, AViewLookingAtAVanishedDriveDoesNotMoveTheCurrentCarrier)
{
    m_combo.OnSessionChanged(true);
    Mount({kStick});
    m_combo.setCurrentIndex(m_combo.findText(QStringLiteral("[Remote]")));
    // The drop-down list was last on the stick.
    m_combo.view()->setCurrentIndex(m_pModel->GetIndex(kStick.root));
    // The view now points at the stick's row while the combo stands on "[Remote]". Removing that
    // row must not carry the view's position over to the combo.
    QSignalSpy changed(&m_combo, &QComboBox::currentIndexChanged);
    Mount({});
    EXPECT_EQ(m_combo.currentText(), QStringLiteral("[Remote]"));
    EXPECT_EQ(changed.count(), 0);
}
}
