/* Loaded by the platform tests through its Windows-style name. */
__attribute__((visibility("default"))) int PlatformProbeAnswer(void)
{
    return 1001;
}
