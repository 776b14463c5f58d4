/*
 * Prepares a configuration, a monitor and replaceable resource texts anew for each test. The
 * configuration works in a temporary folder, and the monitor receives the shared texts, which the
 * test keeps hold of so that it can change them later.
 */
#pragma once

#include "CFakeResourceTexts.h"

#include "services/resourcesmonitor/CResourcesMonitor.h"
#include "services/sysconfig/CSystemConfigurationManager.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A published system configuration (files in a temporary folder) and a
// published resources monitor on figures the test gives.
class CMonitorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_pConfiguration = std::make_unique<CSystemConfigurationManager>();
        m_pConfiguration->SetConfigurationDirectory(m_dir.path());
        m_pConfiguration->SetTranslationDirectory(m_dir.path());
        m_pMonitor = std::make_unique<CResourcesMonitor>();
        m_pMonitor->SetResourceTexts(m_pTexts);
    }

    void SetLevels(int low, int high, int high2)
    {
        m_pConfiguration->SetDiskWarnLevelLow(low, QString());
        m_pConfiguration->SetDiskWarnLevelHigh(high, QString());
        m_pConfiguration->SetDiskWarnLevelHigh2(high2, QString());
    }

    // Members are destroyed from the last to the first: the monitor goes before the configuration
    // and the texts, and the folder goes last.
    QTemporaryDir m_dir;
    std::shared_ptr<CFakeResourceTexts> m_pTexts = std::make_shared<CFakeResourceTexts>();
    std::unique_ptr<CSystemConfigurationManager> m_pConfiguration;
    std::unique_ptr<CResourcesMonitor> m_pMonitor;
};
