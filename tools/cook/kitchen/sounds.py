def plan(source_dir, paths, report):
    return []
